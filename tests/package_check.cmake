# Makes the Debian package of the build in BUILD_DIR, under OUTPUT, and checks what it declares
# and what it holds: the program, stripped, its desktop entry, its metainfo, its
# icons, its manual pages, its copyright and its change log, nothing else; then, with
# FOR_DEBIAN (the release build's package), that it is hardened and that LINTIAN finds no error
# and no warning in it. Prints lintian's report, the package's installed size
# and its dependencies.
set(expected_files
    ./usr/bin/pelmira
    ./usr/share/man/man1/pelmira.1.gz
    ./usr/share/man/fr/man1/pelmira.1.gz
    ./usr/share/doc/pelmira/copyright
    ./usr/share/doc/pelmira/changelog.gz
    ./usr/share/applications/pelmira.desktop
    ./usr/share/metainfo/example.tavrolex.pelmira.metainfo.xml
    ./usr/share/icons/hicolor/32x32/apps/pelmira.png
    ./usr/share/icons/hicolor/48x48/apps/pelmira.png
    ./usr/share/icons/hicolor/64x64/apps/pelmira.png
    ./usr/share/icons/hicolor/128x128/apps/pelmira.png)

function(run output_variable)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT result EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command} failed: ${result}\n${output}\n${errors}")
  endif()
  set(${output_variable} "${output}" PARENT_SCOPE)
endfunction()

function(expect_field deb field pattern)
  run(value dpkg-deb --field ${deb} ${field})
  if(NOT value MATCHES "${pattern}")
    message(FATAL_ERROR "${field}: \"${value}\" does not match \"${pattern}\"")
  endif()
endfunction()

file(REMOVE_RECURSE ${OUTPUT})
run(log ${CMAKE_CPACK_COMMAND} -G DEB -B ${OUTPUT} --config ${BUILD_DIR}/CPackConfig.cmake)
run(architecture dpkg --print-architecture)
set(deb ${OUTPUT}/pelmira_1.0.0_${architecture}.deb)
if(NOT EXISTS ${deb})
  message(FATAL_ERROR "no ${deb} made:\n${log}")
endif()

expect_field(${deb} Package "^pelmira$")
expect_field(${deb} Version "^1\\.0\\.0$")
expect_field(${deb} Architecture "^${architecture}$")
expect_field(${deb} Installed-Size "^[0-9]+$")
expect_field(${deb} Depends "(^|, )libc6 \\(>= [0-9.]+\\)")
expect_field(${deb} Depends "(^|, )libqt6widgets6 \\(>= [0-9.]+\\)")
expect_field(${deb} Depends "(^|, )fonts-wine, fonts-liberation(,|$)")
expect_field(${deb} Recommends "^qt6-wayland$")
expect_field(${deb} Section "^science$")
expect_field(${deb} Description "^viewer of the phase of the moon on a chosen date\n")
run(depends dpkg-deb --field ${deb} Depends)
if(depends MATCHES "libqt6test")
  message(FATAL_ERROR "the program depends on Qt's test library: ${depends}")
endif()

run(listing dpkg-deb --contents ${deb})
string(REPLACE "\n" ";" entries "${listing}")
set(files)
foreach(entry IN LISTS entries)
  if(NOT entry MATCHES "^d" AND entry MATCHES " ([^ ]+)$")
    list(APPEND files ${CMAKE_MATCH_1})
  endif()
endforeach()
set(unexpected ${files})
list(REMOVE_ITEM unexpected ${expected_files})
set(missing ${expected_files})
list(REMOVE_ITEM missing ${files})
if(unexpected OR missing)
  message(FATAL_ERROR "the package holds files it should not: ${unexpected}\n"
                      "and lacks: ${missing}\n${listing}")
endif()
if(NOT listing MATCHES "-rwxr-xr-x root/root [^\n]* \\./usr/bin/pelmira\n")
  message(FATAL_ERROR "the program is not an executable of root's:\n${listing}")
endif()

run(ignored dpkg-deb --extract ${deb} ${OUTPUT}/root)
run(sections ${READELF} --section-headers --wide ${OUTPUT}/root/usr/bin/pelmira)
if(sections MATCHES "\\.symtab|\\.comment")
  message(FATAL_ERROR "the packaged program is not stripped of its symbols and notes:\n${sections}")
endif()
if(NOT FOR_DEBIAN)
  message("${deb}: a package of a build other than the release build, not checked for Debian")
  return()
endif()
run(header ${READELF} --file-header --program-headers --dynamic --wide ${OUTPUT}/root/usr/bin/pelmira)
foreach(hardening "Type: +DYN" "GNU_RELRO" "FLAGS_1\\) +Flags: NOW PIE")
  if(NOT header MATCHES "${hardening}")
    message(FATAL_ERROR "the packaged program lacks \"${hardening}\":\n${header}")
  endif()
endforeach()
run(symbols ${READELF} --dyn-syms --wide ${OUTPUT}/root/usr/bin/pelmira)
if(NOT symbols MATCHES "__stack_chk_fail")
  message(FATAL_ERROR "the packaged program is built without the stack protector")
endif()

execute_process(COMMAND ${LINTIAN} --fail-on error,warning --display-info ${deb}
                RESULT_VARIABLE lintian_result OUTPUT_VARIABLE lintian_report ERROR_VARIABLE lintian_report)
if(NOT lintian_result EQUAL 0)
  message(FATAL_ERROR "lintian finds fault with the package:\n${lintian_report}")
endif()

run(installed_size dpkg-deb --field ${deb} Installed-Size)
message("lintian: ${lintian_report}\n${deb}\nInstalled-Size: ${installed_size} KiB\nDepends: ${depends}")
