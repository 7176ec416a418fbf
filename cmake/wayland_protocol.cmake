# Client code for a Wayland protocol, made by wayland-scanner from the protocol's XML: the header
# NAME-client-protocol.h and the code NAME-protocol.c in DIRECTORY, whose paths are appended to
# the list named SOURCES.
function(add_wayland_client_protocol sources xml name directory)
  find_program(WAYLAND_SCANNER wayland-scanner REQUIRED)
  set(header ${directory}/${name}-client-protocol.h)
  set(code ${directory}/${name}-protocol.c)
  add_custom_command(
    OUTPUT ${header} ${code}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${directory}
    COMMAND ${WAYLAND_SCANNER} client-header ${xml} ${header}
    COMMAND ${WAYLAND_SCANNER} private-code ${xml} ${code}
    DEPENDS ${xml})
  set(${sources} ${${sources}} ${header} ${code} PARENT_SCOPE)
endfunction()
