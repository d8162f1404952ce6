# Runs one driver script in the headless game on a fresh data directory.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${ARMORY}" --headless --data-dir "${WORK}/data" --script "${SCRIPT}"
                WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} failed with exit code ${result}")
endif()
