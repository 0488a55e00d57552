// What the main sheet and its callbacks call of the other parts of the
// program.
#pragma once

#include "record/project_record.h"
#include "store/project_store.h"
#include "store/store_manager.h"
#include "frame/save_prompts.h"

void Print_Data_Sheet();
void Show_Program_Info();
void Draw_Quake_Panel();
