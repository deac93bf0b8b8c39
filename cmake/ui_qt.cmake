# The window and the error box over Qt 6 Widgets.
find_package(Qt6 REQUIRED COMPONENTS Widgets)

add_library(quorvale_ui STATIC
  platform/application_qt.cpp
  platform/error_box_qt.cpp
)
target_link_libraries(quorvale_ui PUBLIC quorvale_core Qt6::Widgets)

add_executable(quorvale app/main.cpp app/entry.cpp)
target_link_libraries(quorvale PRIVATE quorvale_ui)
install(TARGETS quorvale RUNTIME DESTINATION bin)
