/*
 * Builds the one shared object on the first call and returns it by reference.
 */
#include "graphics/null_renderer.h"

AggRenderer& NullRenderer() {
    static TNullRenderer renderer;
    return renderer;
}
