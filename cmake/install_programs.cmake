# addrlist_install_programs(DESTINATION TARGET...): installs the programs
# into DESTINATION. Installed stripped (cmake --install --strip, and so in
# the package, whose files CPack strips), they also lose the .comment and
# .note sections, which plain strip keeps: nothing runs or debugs with
# them. Debian's own packages are stripped so (dh_strip).
function(addrlist_install_programs destination)
  install(TARGETS ${ARGN} RUNTIME DESTINATION ${destination})
  foreach(target IN LISTS ARGN)
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP)
        execute_process(
          COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${destination}/$<TARGET_FILE_NAME:${target}>\"
          COMMAND_ERROR_IS_FATAL ANY)
      endif()")
  endforeach()
endfunction()
