# The game's content with its font and sound files damaged, for the content check: an empty
# regular font, a bold font of random bytes and a sound that is not a WAV file.
file(REMOVE_RECURSE ${DEST})
file(COPY ${SOURCE}/ DESTINATION ${DEST})
file(WRITE ${DEST}/fonts/DejaVuSans.ttf "")
string(RANDOM LENGTH 4096 RANDOM_SEED 18 garbage)
file(WRITE ${DEST}/fonts/DejaVuSans-Bold.ttf "${garbage}")
file(WRITE ${DEST}/sounds/button.wav "RIFF${garbage}")
