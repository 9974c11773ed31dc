# Rewrites a Hunspell .aff/.dic pair into the form the web engine's dictionary converter
# reads correctly (run with cmake -P):
#   -DAFF=<in.aff> -DDIC=<in.dic> -DOUT_AFF=<out.aff> -DOUT_DIC=<out.dic>
# The converter matches commands by "NAME " with one space and takes the character set
# from the SET line only for what follows it; it refuses IGNORE outright. Debian's Arabic
# dictionary uses tabs, sets its character set after thousands of affix lines, keeps
# morphological numbers after a tab in the word list and ignores the vowel marks. So: the
# SET line goes first, tabs become spaces, the word list loses what follows a tab, and the
# ignored characters are taken out of both files, as Hunspell itself does when it loads them
# (the engine drops vowel marks from the words it checks).
foreach(var AFF DIC OUT_AFF OUT_DIC)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "prepare_hunspell: ${var} is not set")
    endif()
endforeach()

file(READ "${AFF}" aff)
file(READ "${DIC}" dic)

# The characters of a UTF-8 text, one list entry each (CMake strings are bytes).
function(utf8_characters text out)
    string(HEX "${text}" hex)
    string(LENGTH "${text}" size)
    set(chars)
    set(at 0)
    while(at LESS size)
        math(EXPR hex_at "${at} * 2")
        string(SUBSTRING "${hex}" ${hex_at} 2 lead)
        math(EXPR lead "0x${lead}")
        if(lead LESS 128)
            set(width 1)
        elseif(lead GREATER_EQUAL 240)
            set(width 4)
        elseif(lead GREATER_EQUAL 224)
            set(width 3)
        else()
            set(width 2)
        endif()
        string(SUBSTRING "${text}" ${at} ${width} char)
        if(NOT char MATCHES "^[ \t\r]$")
            list(APPEND chars "${char}")
        endif()
        math(EXPR at "${at} + ${width}")
    endwhile()
    set(${out} "${chars}" PARENT_SCOPE)
endfunction()

string(REPLACE "\r" "" aff "${aff}")
string(REPLACE "\t" " " aff "${aff}")
set(ignored)
string(REGEX MATCH "(^|\n)IGNORE +[^\n]*" ignore_line "${aff}")
if(ignore_line)
    string(REGEX REPLACE "^\n?IGNORE +" "" ignore_text "${ignore_line}")
    utf8_characters("${ignore_text}" ignored)
    string(REGEX REPLACE "(^|\n)IGNORE +[^\n]*" "" aff "${aff}")
endif()
string(REGEX MATCH "(^|\n)SET +[^\n]*" set_line "${aff}")
if(set_line)
    string(REGEX REPLACE "(^|\n)SET +[^\n]*" "" aff "${aff}")
    string(STRIP "${set_line}" set_line)
    set(aff "${set_line}\n${aff}")
endif()

string(REPLACE "\r" "" dic "${dic}")
string(REGEX REPLACE "\t[^\n]*" "" dic "${dic}")
foreach(char IN LISTS ignored)
    string(REPLACE "${char}" "" aff "${aff}")
    string(REPLACE "${char}" "" dic "${dic}")
endforeach()

file(WRITE "${OUT_AFF}" "${aff}")
file(WRITE "${OUT_DIC}" "${dic}")
