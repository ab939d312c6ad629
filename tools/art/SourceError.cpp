/*
 * Joins file, line and message into what(), keeping file and line separately.
 */
#include "SourceError.h"

SourceError::SourceError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message),
      file_(file),
      line_(line) {}
