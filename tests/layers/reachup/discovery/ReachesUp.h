// A transfer dialog reaching up to the result models.
#include "resultmodels/TableModel.h"
