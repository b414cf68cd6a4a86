# The game's content damaged where only the content check can see it: an empty regular font,
# a bold font of random bytes, a sound that is not a WAV file, the exit dialog's stay button
# with nothing to tap (`{}`, its art kept under another name), and Level 1's second view
# turning right onto itself (the rest of the room can never be reached), and Level 3's moon
# tile drawn with an inner arc too small for its chord (its fill folds flat and never shows).
file(REMOVE_RECURSE ${DEST})
file(COPY ${SOURCE}/ DESTINATION ${DEST})
file(WRITE ${DEST}/fonts/DejaVuSans.ttf "")
string(RANDOM LENGTH 4096 RANDOM_SEED 18 garbage)
file(WRITE ${DEST}/fonts/RobotoSlab-Bold.otf "${garbage}")
file(WRITE ${DEST}/sounds/button.wav "RIFF${garbage}")
file(READ ${DEST}/level1_facts.json facts)
string(REPLACE "\"view\": 2, \"name\": \"the desk and the bookcase\", \"right\": 3"
               "\"view\": 2, \"name\": \"the desk and the bookcase\", \"right\": 2" facts "${facts}")
file(WRITE ${DEST}/level1_facts.json "${facts}")
file(READ ${DEST}/shell.json shell)
string(REPLACE "\"ShellStayButton\": {" "\"ShellStayButton\": {}, \"ShellStayButtonArt\": {"
               shell "${shell}")
file(WRITE ${DEST}/shell.json "${shell}")
file(READ ${DEST}/level3.json level3)
string(REPLACE "A 25 25 0 0 1 4 -20 Z" "A 15 15 0 1 1 4 -20 Z" level3 "${level3}")
file(WRITE ${DEST}/level3.json "${level3}")
