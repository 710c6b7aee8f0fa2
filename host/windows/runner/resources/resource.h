// Resource identifiers of the emberloom program.
#pragma once

#define IDI_APP_ICON 101
