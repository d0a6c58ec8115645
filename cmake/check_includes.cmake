# Fails when a file under ROOT/FOLDER includes a header of a folder that USES does not name.
set(allowed ${FOLDER} ${USES})
list(JOIN allowed "|" allowed)

file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${FOLDER}/*.cpp ${ROOT}/${FOLDER}/*.hpp)
foreach(file IN LISTS files)
    file(STRINGS ${ROOT}/${file} includes REGEX "^#include \"")
    list(FILTER includes EXCLUDE REGEX "^#include \"(${allowed})/[^.]")
    foreach(line IN LISTS includes)
        message(SEND_ERROR "src/${file}: ${line} points at a folder that ${FOLDER}/ may not use "
                           "(see src/CMakeLists.txt)")
        set(failed TRUE)
    endforeach()
endforeach()

if(NOT failed)
    file(WRITE ${STAMP} "")
endif()
