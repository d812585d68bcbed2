#include "forms/startup.h"

constinit const TStartupStep kFormsStartup{};
