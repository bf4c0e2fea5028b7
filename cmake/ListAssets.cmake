# A script that writes the names of all files in FOLDER to contents.txt there, for the game to check at its start.

file(GLOB_RECURSE names RELATIVE ${FOLDER} ${FOLDER}/*)
list(JOIN names "\n" lines)
file(WRITE ${FOLDER}/contents.txt "${lines}\n")
