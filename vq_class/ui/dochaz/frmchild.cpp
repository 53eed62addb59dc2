#include "vq_class/ui/dochaz/frmchild.h"
