#pragma once

#include <stdexcept>

namespace lumora {

/// What is wrong with the text of a clip, worded for whoever wrote it.
class ClipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace lumora
