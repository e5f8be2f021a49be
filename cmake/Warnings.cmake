# Build warnings are errors everywhere in our own code.
add_library(gg_warnings INTERFACE)
target_compile_options(gg_warnings INTERFACE -Wall -Wextra -Wpedantic -Werror
  -Wno-missing-field-initializers)
