#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "support/TestPaths.h"

namespace {

/// What tools/jobs.sh makes of a script's arguments: "JOBS|ARGS" and the exit code.
std::pair<std::string, int> jobsOf(const std::string& environment, const std::string& arguments) {
    const std::string command = "cd " + std::string(testPaths::sourceDir()) + " && " + environment +
                                " bash -c 'set -euo pipefail; source tools/jobs.sh; " +
                                "echo \"${CMAKE_BUILD_PARALLEL_LEVEL:-}|${args[*]:-}\"' jobs " +
                                arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    const int status = pclose(pipe);
    return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// tools/test.sh and tools/play.sh take the number of compile jobs as -jN, -j N or JOBS=N, and
// hand the other arguments on.
TEST(JobsOption, TheScriptsTakeTheirJobsAsMakeDoes) {
    struct Case {
        const char* environment;
        const char* arguments;
        std::string output;
        int code;
    };
    for (const Case& c :
         {Case{"", "-j3 --scene Menu", "3|--scene Menu\n", 0}, Case{"", "-j 2", "2|\n", 0},
          Case{"JOBS=4", "--scene 1", "4|--scene 1\n", 0},
          Case{"env -u JOBS -u CMAKE_BUILD_PARALLEL_LEVEL", "--scene 1", "|--scene 1\n", 0},
          Case{"", "-jmany",
               "jobs: -j takes a positive whole number of jobs, not "
               "'many'\n",
               2}}) {
        SCOPED_TRACE(c.arguments);
        const auto [output, code] = jobsOf(c.environment, c.arguments);
        EXPECT_EQ(output, c.output);
        EXPECT_EQ(code, c.code);
    }
}

}  // namespace
