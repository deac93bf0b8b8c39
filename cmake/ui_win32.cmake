# The window parts, the error box and the clipboard over the plain Win32 API.
add_library(quorvale_ui STATIC
  platform/application.cpp
  platform/widgets.cpp
  platform/application_win32.cpp
  platform/widgets_win32.cpp
  platform/error_box_win32.cpp
  platform/clipboard_win32.cpp
  platform/font_file_win32.cpp
  platform/file_test_win32.cpp
  platform/windows_directory_win32.cpp
  window/main.cpp
  window/main_form.cpp
)
target_link_libraries(quorvale_ui PUBLIC quorvale_core user32 gdi32)

add_executable(quorvale WIN32 app/main.cpp app/entry.cpp)
target_link_libraries(quorvale PRIVATE quorvale_ui)
install(TARGETS quorvale RUNTIME DESTINATION .)
