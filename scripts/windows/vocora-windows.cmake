# The Windows build's own finding of its libraries, included by the top
# CMakeLists.txt when cross-compiling with scripts/windows/mingw-w64.cmake
# (the copy cached with the toolchain, which also points at its Qt and ICU).
find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets Test)

# ICU's MinGW build names its static libraries with an "s" in front, which
# FindICU looks for with MSVC only.
foreach(root IN LISTS CMAKE_FIND_ROOT_PATH)
    if(EXISTS ${root}/lib/libsicuuc.a)
        set(vocora_icu ${root})
    endif()
endforeach()
if(NOT vocora_icu)
    message(FATAL_ERROR "No static ICU for Windows: run scripts/windows-toolchain and "
        "configure with its mingw-w64.cmake as the toolchain file (make windows does both).")
endif()
set(ICU_INCLUDE_DIR ${vocora_icu}/include CACHE PATH "")
set(ICU_UC_LIBRARY_RELEASE ${vocora_icu}/lib/libsicuuc.a CACHE FILEPATH "")
set(ICU_I18N_LIBRARY_RELEASE ${vocora_icu}/lib/libsicuin.a CACHE FILEPATH "")
set(ICU_DATA_LIBRARY_RELEASE ${vocora_icu}/lib/libsicudt.a CACHE FILEPATH "")
find_package(ICU REQUIRED COMPONENTS uc i18n data)
# Static archives link in order: i18n needs uc, which needs the data.
set_property(TARGET ICU::i18n APPEND PROPERTY INTERFACE_LINK_LIBRARIES ICU::uc)
set_property(TARGET ICU::uc APPEND PROPERTY INTERFACE_LINK_LIBRARIES ICU::data)
set_property(TARGET ICU::uc APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS U_STATIC_IMPLEMENTATION)
set_property(TARGET ICU::i18n APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS U_STATIC_IMPLEMENTATION)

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
