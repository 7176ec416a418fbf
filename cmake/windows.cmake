# For Windows, every executable is linked statically, the C++ run-time included, so that it
# needs no DLL beyond Windows' own; and every function and datum is in a section of its own,
# so that the link leaves out whatever of the static Qt a program does not use.
add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:-ffunction-sections;-fdata-sections>")
add_link_options(-static -Wl,--gc-sections)
