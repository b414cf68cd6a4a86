# Composes and runs one level-end replay: Level 1 played up to its open exit door (the
# lines of tests/replays/level1_playthrough.txt before the door's LevelCompletbg check)
# under the advert mode MODE, followed by the ending that mode must give (ENDING).
#   cmake -DPROGRAM=kestrove -DPLAYTHROUGH=... -DENDING=... -DMODE=fill -DOUT=... -P this
set(door_check "expect shell LevelCompletbg = true")
file(READ ${PLAYTHROUGH} playthrough)
string(FIND "${playthrough}" "${door_check}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${PLAYTHROUGH} has no line \"${door_check}\" to end the playthrough at")
endif()
string(SUBSTRING "${playthrough}" 0 ${at} to_the_door)
file(READ ${ENDING} ending)
# The loader's interstitial (if any) is closed first, as a player would.
file(WRITE ${OUT} "ads ${MODE}\nsettle\nads close\n${to_the_door}${door_check}\n${ending}")
execute_process(COMMAND ${PROGRAM} --script ${OUT} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OUT} failed (status ${status}):\n${out}${err}")
endif()
