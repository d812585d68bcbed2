#pragma once

#include "host/options.h"

/// Does all that the options ask for. What cannot be done is raised as a sentence for the user, and no file is written
/// until everything else has succeeded.
void RunJob(const TOptions& options);
