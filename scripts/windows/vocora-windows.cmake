# The Windows build's own finding of its libraries, included by the top
# CMakeLists.txt when cross-compiling with scripts/windows/mingw-w64.cmake
# (the copy cached with the toolchain, which also points at its Qt and ICU).
find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets Test)

# ICU as the DLLs all programs share (scripts/windows-toolchain), found by
# their import libraries, which FindICU does not look for under MinGW's names.
foreach(root IN LISTS CMAKE_FIND_ROOT_PATH)
    if(EXISTS ${root}/lib/libicuuc.dll.a)
        set(vocora_icu ${root})
    endif()
endforeach()
if(NOT vocora_icu)
    message(FATAL_ERROR "No ICU for Windows: run scripts/windows-toolchain and "
        "configure with its mingw-w64.cmake as the toolchain file (make windows does both).")
endif()
set(ICU_INCLUDE_DIR ${vocora_icu}/include CACHE PATH "")
set(ICU_UC_LIBRARY_RELEASE ${vocora_icu}/lib/libicuuc.dll.a CACHE FILEPATH "")
set(ICU_I18N_LIBRARY_RELEASE ${vocora_icu}/lib/libicuin.dll.a CACHE FILEPATH "")
set(ICU_DATA_LIBRARY_RELEASE ${vocora_icu}/lib/libicudt.dll.a CACHE FILEPATH "")
find_package(ICU REQUIRED COMPONENTS uc i18n data)

# Unicode Win32 APIs wherever a header offers both; Vista and later.
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)

# GoogleTest has no MinGW package; Debian's libgtest-dev ships its source.
macro(vocora_windows_gtest)
    if(NOT EXISTS /usr/src/googletest/CMakeLists.txt)
        message(FATAL_ERROR "GoogleTest's source is missing: apt-get install googletest")
    endif()
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endmacro()

# GCC 12 warns of overlapping copies inside std::string's own operator+ at
# -O3 (GCC bug 105329), a false alarm that -Werror would make fatal.
add_compile_options(-Wno-restrict)

# The host's rcc compresses resources with zstd, which the Windows Qt was
# built without.
set(CMAKE_AUTORCC_OPTIONS --no-zstd)
