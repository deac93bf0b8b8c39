#pragma once

#include <cstdint>
#include <string>

// The program entry: the first argument, the optional distribution test, the main
// window and its message loop, and the outermost error handler that turns an error
// reaching the entry into an error box and exit code 1.
namespace app {

// The two lines of the outermost error box, each ended by CR LF.
std::string ErrorBoxText(const std::string& class_name, const std::string& module,
                         std::uintptr_t image_offset, const std::string& message);

// True when the first argument asks for the distribution test.
bool AsksForTest(const std::string& first_argument);

int Run(int argc, char** argv);

}  // namespace app
