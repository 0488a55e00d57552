// A store test with its own TEMP and EXEC folders for the package service,
// and small readers of what the package functions left.
#pragma once

#include <string>
#include <vector>

#include "store_test_support.h"

class Package_Test : public Store_Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A folder "Ordner" with one current sheet of the given name whose
    // record differs from the defaults in a few fields.
    Data_Sheet* Make_Current_Sheet(const char* name);
    std::string temp;        // TEMP_DIR of this test
    std::string work_file;   // temp + "/ZOLTPACK.PCK"
};

// The record body the store writes for a record.
std::string Record_Body(Project_Record* record);
// The texts of the text items of a view area, in order.
std::vector<std::string> Area_Texts(int area);
bool Has_Text(const std::vector<std::string>& texts, const std::string& text);
// Runs a command line of the test (fixed words and the test's own paths);
// its exit status, -1 when it could not run.
int Run_Tool(const std::string& command);
bool Tool_Available(const char* name);
bool File_Exists_For_Test(const std::string& path);
