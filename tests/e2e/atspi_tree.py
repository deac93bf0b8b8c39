# Prints what a screen reader finds of the program "quorvale" over AT-SPI: one line
# for each accessible object of it, depth first, as ROLE<TAB>NAME<TAB>DESCRIPTION.
# Run with the system's python3, whose packages hold pyatspi (python3-pyatspi).
import pyatspi


def walk(accessible, depth=0):
    if accessible is None or depth > 12:
        return
    print("%s\t%s\t%s" % (accessible.getRoleName(), accessible.name, accessible.description))
    for child in accessible:
        walk(child, depth + 1)


for application in pyatspi.Registry.getDesktop(0):
    if application is not None and application.name == "quorvale":
        for window in application:
            walk(window)
