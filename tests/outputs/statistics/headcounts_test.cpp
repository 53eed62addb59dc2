#include "statistics_fixture.h"
