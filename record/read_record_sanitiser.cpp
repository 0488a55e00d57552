#include "record/read_record_sanitiser.h"

void (*READ_RECORD_SANITISER)(Project_Record* record) = nullptr;

void Sanitise_Read_Record(Project_Record* record)
{
    if (READ_RECORD_SANITISER != nullptr && record != nullptr) READ_RECORD_SANITISER(record);
}
