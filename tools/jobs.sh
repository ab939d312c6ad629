# Sourced by test.sh and play.sh: takes a leading -jN (or -j N) from the script's arguments, or
# JOBS=N from the environment, as the number of compile jobs (and test processes); without
# either, ninja chooses. What is left of the arguments stays in "${args[@]}".
args=("$@")
jobs=${JOBS:-}
if [[ ${#args[@]} -gt 0 && ${args[0]} == -j* ]]; then
    jobs=${args[0]#-j}
    args=("${args[@]:1}")
    if [[ -z $jobs && ${#args[@]} -gt 0 ]]; then
        jobs=${args[0]}
        args=("${args[@]:1}")
    fi
fi
if [[ -n $jobs ]]; then
    if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
        echo "$(basename "$0"): -j takes a positive whole number of jobs, not '$jobs'" >&2
        exit 2
    fi
    export CMAKE_BUILD_PARALLEL_LEVEL=$jobs
fi
