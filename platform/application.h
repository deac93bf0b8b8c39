#pragma once

// The toolkit's application object: it must exist before any window or box.
namespace platform {

class Application {
 public:
  Application(int& argc, char** argv);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
};

}  // namespace platform
