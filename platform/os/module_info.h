#pragma once

#include <cstdint>
#include <string>

// What the outermost error box says about the running program: its file name and where
// in its image an error was raised.
namespace platform {

// The program's file name without its folder.
std::string ModuleFileName();

// `address` counted from the start of the program image that holds it.
std::uintptr_t ImageOffset(const void* address);

}  // namespace platform
