// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace oathmark {

// Every failure the program reports is one of these; the window shows what() in its error box.
class EOathmarkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is not a 32-bit integer.
class EConvertError : public EOathmarkError {
public:
    using EOathmarkError::EOathmarkError;
};

// An index outside a list of lines.
class EListError : public EOathmarkError {
public:
    using EOathmarkError::EOathmarkError;
};

// The report file could not be created or opened.
class EFCreateError : public EOathmarkError {
public:
    using EOathmarkError::EOathmarkError;
};

// Fewer bytes reached the report file than it holds.
class EWriteError : public EOathmarkError {
public:
    using EOathmarkError::EOathmarkError;
};

} // namespace oathmark
