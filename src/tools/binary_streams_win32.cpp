// On Windows the C runtime opens the standard streams in text mode, which writes every line
// feed as CR LF and ends reading at a Ctrl-Z. The tools read and write bytes, as they do on
// POSIX systems, so the streams are switched to binary mode before main runs.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <initializer_list>

namespace {

[[maybe_unused]] const bool kBinaryStreams = [] {
  for (std::FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
  return true;
}();

}  // namespace
