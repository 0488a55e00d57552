// The two pictures on the output buttons of the print selection sheet: a
// screen ("am Bildschirm einsehen") and a project folder ("in Projektordner
// kopieren"), as image records of two colour planes.
#pragma once

#include "quibgrft.h"

enum : int { PRINT_IMAGE_SCREEN = 0, PRINT_IMAGE_FOLDER = 1, PRINT_IMAGE_COUNT = 2 };

const Tree_View_Image* Print_Sheet_Image(int image);
