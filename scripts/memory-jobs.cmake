# Ninja job pools sized from the memory this build may use, so that a build on
# a small or busy machine queues its compile jobs instead of having the
# compiler killed for want of memory halfway through. Whichever is lower
# counts: the memory free when the build is configured, or the limit of the
# control group it runs in (systemd-run -p MemoryMax=..., a container).
#
#   vocora_heavy    the tests', benchmarks' and fuzz targets' files (Google
#                   Test, Qt Test and the windows under test in one file),
#                   VOCORA_HEAVY_JOB_MB each
#   vocora_programs the programs' own files, half that each
#
# A target takes a pool from CMAKE_JOB_POOL_COMPILE / _LINK as they are when
# it is defined; vocora_use_job_pool(heavy|programs) sets both.

set(VOCORA_HEAVY_JOB_MB 1536 CACHE STRING
    "Memory a compile job of a test file may take, in MiB; sizes the build's job pools")

function(vocora_cgroup_memory_limit_mb out)
    set(limit "")
    if(EXISTS /proc/self/cgroup)
        file(STRINGS /proc/self/cgroup groups)
        foreach(group IN LISTS groups)
            # cgroup v2: "0::/path"; v1: "N:memory:/path".
            if(group MATCHES "^0::(.*)$")
                set(file /sys/fs/cgroup${CMAKE_MATCH_1}/memory.max)
            elseif(group MATCHES "^[0-9]+:([^:]*,)?memory(,[^:]*)?:(.*)$")
                set(file /sys/fs/cgroup/memory${CMAKE_MATCH_3}/memory.limit_in_bytes)
            else()
                continue()
            endif()
            if(EXISTS ${file})
                file(STRINGS ${file} bytes LIMIT_COUNT 1)
                # "max", or v1's "no limit" near 2^63, which CMake's maths cannot hold.
                string(LENGTH "${bytes}" digits)
                if(bytes MATCHES "^[0-9]+$" AND digits LESS 16)
                    math(EXPR mb "${bytes} / 1048576")
                    if(limit STREQUAL "" OR mb LESS limit)
                        set(limit ${mb})
                    endif()
                endif()
            endif()
        endforeach()
    endif()
    set(${out} "${limit}" PARENT_SCOPE)
endfunction()

cmake_host_system_information(RESULT vocora_memory_mb QUERY AVAILABLE_PHYSICAL_MEMORY)
vocora_cgroup_memory_limit_mb(vocora_cgroup_mb)
if(NOT vocora_cgroup_mb STREQUAL "" AND vocora_cgroup_mb LESS vocora_memory_mb)
    set(vocora_memory_mb ${vocora_cgroup_mb})
endif()
math(EXPR vocora_heavy_jobs "${vocora_memory_mb} / ${VOCORA_HEAVY_JOB_MB}")
math(EXPR vocora_program_jobs "2 * ${vocora_memory_mb} / ${VOCORA_HEAVY_JOB_MB}")
foreach(jobs vocora_heavy_jobs vocora_program_jobs)
    if(${jobs} LESS 1)
        set(${jobs} 1)
    endif()
endforeach()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS
    vocora_heavy=${vocora_heavy_jobs} vocora_programs=${vocora_program_jobs})
message(STATUS "Job pools from ${vocora_memory_mb} MiB of memory: "
    "${vocora_heavy_jobs} test files, ${vocora_program_jobs} program files at a time")

macro(vocora_use_job_pool kind)
    set(CMAKE_JOB_POOL_COMPILE vocora_${kind})
    set(CMAKE_JOB_POOL_LINK vocora_${kind})
endmacro()
