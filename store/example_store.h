// The store of a first start: the folder "Beispielordner" with the sheet
// "Schule in Bielefeld".
#pragma once

void Build_Example_Store();
