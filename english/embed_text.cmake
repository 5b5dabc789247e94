# Writes the text file INPUT into OUTPUT as the constant std::string_view oathmark::english::NAME.
file(READ ${INPUT} text)
file(WRITE ${OUTPUT} "// Generated from ${INPUT}; do not edit.\n#include <string_view>\n\nnamespace oathmark::english {\nextern const std::string_view ${NAME};\nconst std::string_view ${NAME} = R\"oathmark_text(${text})oathmark_text\";\n} // namespace oathmark::english\n")
