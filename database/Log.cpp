/*
 * Defines the database code's logging category, by default silent below info level.
 */
#include "database/Log.h"

Q_LOGGING_CATEGORY(lcDatabase, "pelorin.database", QtInfoMsg)
