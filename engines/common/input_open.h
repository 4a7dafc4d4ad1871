#pragma once
// The one way an engine opens an input file: the system's one reader (support/input_file.h), a
// regular file of the working folder read whole, refused without blocking when it is a pipe, a
// device, a socket or a directory, and refused unread past the size limit. It is opened by the
// name asked for, without a look at the folder first; a name that is missing is told apart, so
// that the caller looks for the file in another case only then (engine_frame.h).
#include "support/input_file.h"

namespace engines {

using support::InputBytes;
using support::kInputSizeLimit;
using support::read_input_file;

}  // namespace engines
