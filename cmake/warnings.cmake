# Warnings are errors on our own code only; third-party headers come in as SYSTEM.
# GCC 12 reports maybe-uninitialized falsely inside std::variant's move constructor at -O2
# (our stored values are variants) and restrict falsely inside std::string at -O3, so those
# two warnings are left to clang and the sanitizers.
function(kestrove_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
                         $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized -Wno-restrict>)
endfunction()
