# Runs one driver script twice in the headless game, each time on a fresh data directory, and
# compares the two dumps the driver writes when the script ends: a run must be reproducible.
# A difference fails with the first line that differs.
cmake_minimum_required(VERSION 3.22)
file(REMOVE_RECURSE "${WORK}")
foreach(run 1 2)
  set(dir "${WORK}/run${run}")
  file(MAKE_DIRECTORY "${dir}")
  # The same (emptied) data directory both times: its path is in the log.
  file(REMOVE_RECURSE "${WORK}/data")
  execute_process(COMMAND "${ARMORY}" --headless --clock 2026-01-05T09:00:00 --data-dir "${WORK}/data"
                          --dump "${dir}/final-dump.json" --script "${SCRIPT}"
                  WORKING_DIRECTORY "${dir}" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${SCRIPT} failed with exit code ${result} (run ${run})")
  endif()
endforeach()

file(READ "${WORK}/run1/final-dump.json" first)
file(READ "${WORK}/run2/final-dump.json" second)
if(first STREQUAL second)
  return()
endif()
# Line by line with string(FIND) rather than lists: dump lines may hold ';' and brackets.
set(line 1)
while(TRUE)
  string(FIND "${first}" "\n" end1)
  string(FIND "${second}" "\n" end2)
  if(end1 EQUAL -1)
    set(line1 "${first}")
  else()
    string(SUBSTRING "${first}" 0 ${end1} line1)
  endif()
  if(end2 EQUAL -1)
    set(line2 "${second}")
  else()
    string(SUBSTRING "${second}" 0 ${end2} line2)
  endif()
  if(NOT line1 STREQUAL line2 OR end1 EQUAL -1 OR end2 EQUAL -1)
    message(FATAL_ERROR "${SCRIPT}: two runs gave different dumps; line ${line}:\n"
                        "  first:  ${line1}\n  second: ${line2}")
  endif()
  math(EXPR next1 "${end1} + 1")
  math(EXPR next2 "${end2} + 1")
  string(SUBSTRING "${first}" ${next1} -1 first)
  string(SUBSTRING "${second}" ${next2} -1 second)
  math(EXPR line "${line} + 1")
endwhile()
