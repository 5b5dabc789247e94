# Writes INPUT as the byte array oathmark::data::kPracticePicture into OUTPUT.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" hexLength)
math(EXPR byteCount "${hexLength} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){16})" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT} "// Generated from ${INPUT}; do not edit.\n#include \"practice_picture.h\"\n\nnamespace oathmark::data {\n\nconst std::array<std::uint8_t, ${byteCount}> kPracticePictureBytes = {{\n${bytes}\n}};\nconst std::span<const std::uint8_t> kPracticePicture = kPracticePictureBytes;\n\n} // namespace oathmark::data\n")
