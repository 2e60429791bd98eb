# Fuzz harnesses: one program per kind of input that a disk fault, a user or a server can
# damage. With WARDLINE_FUZZ (clang) they are libFuzzer programs, which tools/fuzz runs for
# a given time; otherwise each links replay_main.cpp. Either way CTest runs every input of
# each seed corpus once: a fast regression check, not a search. Seeds in corpus/<harness>/:
# "game-written-*" are files the game wrote, "crash-*" and "ub-*" inputs that once crashed
# it or met undefined behaviour, the rest small cases of what each reader refuses.
set(WARDLINE_FUZZ_HARNESSES preferences save_store records content words apps_list icon)
foreach(harness IN LISTS WARDLINE_FUZZ_HARNESSES)
  set(target wardline_fuzz_${harness})
  if(WARDLINE_FUZZ)
    add_executable(${target} ${CMAKE_CURRENT_LIST_DIR}/fuzz_${harness}.cpp)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(${target} ${CMAKE_CURRENT_LIST_DIR}/fuzz_${harness}.cpp
                             ${CMAKE_CURRENT_LIST_DIR}/replay_main.cpp)
  endif()
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(${target} PRIVATE WARDLINE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_link_libraries(${target} PRIVATE wardline_libs wardline_options)
  add_test(NAME Fuzz.${harness}
    COMMAND ${target} -runs=0 ${CMAKE_CURRENT_LIST_DIR}/corpus/${harness})
  set_tests_properties(Fuzz.${harness} PROPERTIES ENVIRONMENT "${WARDLINE_TEST_ENV}")
endforeach()
