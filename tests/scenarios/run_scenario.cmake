# Runs one scenario script through the headless driver and compares everything it printed with
# the reviewed expectation next to it. With REGENERATE set, writes the expectation instead.
file(MAKE_DIRECTORY ${WORK_DIR})
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
# A scenario may begin with files of its own in the data folder: those of <name>.data beside it.
get_filename_component(script_dir ${SCRIPT} DIRECTORY)
get_filename_component(script_name ${SCRIPT} NAME_WE)
if(IS_DIRECTORY ${script_dir}/${script_name}.data)
  file(COPY ${script_dir}/${script_name}.data/ DESTINATION ${WORK_DIR})
endif()
execute_process(
  COMMAND ${DRIVER} --data-dir ${WORK_DIR} ${SCRIPT}
  OUTPUT_VARIABLE printed
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
file(REMOVE_RECURSE ${WORK_DIR})
# The data folder differs between a regeneration and a test run; the log lines name it.
string(REPLACE "${WORK_DIR}" "<data folder>" printed "${printed}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} stopped with status ${status}:\n${errors}")
endif()
if(REGENERATE)
  file(WRITE ${EXPECTED} "${printed}")
  return()
endif()
file(READ ${EXPECTED} wanted)
if(NOT printed STREQUAL wanted)
  file(WRITE ${EXPECTED}.actual "${printed}")
  message(FATAL_ERROR "${SCRIPT} printed something else than ${EXPECTED}; "
                      "what it printed is in ${EXPECTED}.actual (diff them, and regenerate with "
                      "tools/regen-scenarios.sh when the change is meant)")
endif()
