# The window parts, the error box and the clipboard over Qt 6 Widgets.
find_package(Qt6 REQUIRED COMPONENTS Widgets)

add_library(quorvale_ui STATIC
  platform/application.cpp
  platform/widgets.cpp
  platform/application_qt.cpp
  platform/widgets_qt.cpp
  platform/error_box_qt.cpp
  platform/clipboard_qt.cpp
  platform/font_file_qt.cpp
  platform/file_test_posix.cpp
  platform/windows_directory_posix.cpp
  window/main.cpp
  window/main_form.cpp
)
target_link_libraries(quorvale_ui PUBLIC quorvale_core Qt6::Widgets)

add_executable(quorvale app/main.cpp app/entry.cpp)
target_link_libraries(quorvale PRIVATE quorvale_ui)

include(GNUInstallDirs)
install(TARGETS quorvale RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/quorvale.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/quorvale.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
