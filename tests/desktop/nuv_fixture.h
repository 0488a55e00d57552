// Helpers of the print-list renderer tests: a hand-written print list in
// a private folder, rendered with the installation's drawing folder, and the
// poppler tools that read the PDF back (tests that need them are skipped
// when they are missing).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "cp437.h"
#include "nuv_render.h"
#include "services_temp.h"

// A small print list with every kind of block (the header as the print
// driver writes it).
inline std::string Sample_Print_List()
{
    return std::string(
           "\n#LIBMASK\n%FONT%\\MASKEN.NUV\n\n#BOOKMARK 14\n"
           "#BOOKMARK 16 «╬@1. Basisdaten»\n"
           "#SHOWTABLE\n 1 0 0\n ╬@1. Basisdaten\n 0 0 0 0 0\n\n#SETYPOS\n257 -0.600\n"
           "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 17.5 2.0 0.0\n 7 3\n 2 0.1 0.3 «BAUVORHABEN:»\n 7 4\n"
           " 2 4.3   0.3 «Schule in Bielefeld»\n"
           " 66 4.3 0.9 «S╬\\aP,R╬r = 0.6000 m/s²»\n"
           " 2 6.3 1.5 «╬{╬R0xf00}Dichte ╦ = 1.25 kg/m╬/3╬r»\n"
           " -1\n"
           "#BOOKMARK 0 «╬@1.1 Eingangsdaten»\n"
           "#SHOWTABLE\n 0 1 1\n Dachüberstände\n Legende: alle Werte in m\n 1 1 -1 -1 2\n 10 20\n"
           "   Bereich   A        B\n   -         m        m\n   Wert      1.25     2.50\n#END_OF_TEXT\n"
           "#SHOWGRAFIC\n0 0 0\n0 0 1\n Grundriss mit Zonen\n-1\n0.0 18.0 0.0 7.3\n"
           " 4 2\n 61\n 59\n 20 1\n 18 4 2.0 1.0 8.0 1.0\n 8.0 6.0 2.0 6.0\n 60\n"
           " 61\n 20 35\n 50 73 132 190\n 51 198 28 28\n 18 4 2.0 1.0 3.0 1.0 3.0 6.0 2.0 6.0\n 20 55\n"
           " 51 255 255 255\n 50 0 0 0\n 60\n"
           " 4 1\n 1 2.0 0.2 8.0 0.2\n34 2.000000 0.200000 ML_DOT\n 20 0\n  7 3\n 23 1 15\n"
           " 9 2.000 0.200 8.000 0.200 210 «6.00»\n"
           " 9 8.350 1.000 8.350 1.000 256 «hohe Traufe»\n"
           "34 2.500000 3.500000 KRINGEL\n 7 4\n 2 2.400 3.390 «F»\n"
           "27 0.1 7.3 %FONT%\\Windrichtung.ocm\n -1\n"
           "#SETYPOS\n768 1\n#SHOWGRAFIC\n0 1 1\n Einfluss der Topographie\n"
           " Ermittlung des Topographiebeiwertes\n0 0 0\n-2\n0 1500 400 0\n 7 3\n"
           "27 0 30 %FONT%\\TopoGr3.ocm\n 2  255  70 «12.00 m»\n 2  770  70 «20.00 m»\n"
           " 2  370 110 «4.00 m»\n 2 1177 275 «8.00 m»\n 20 0\n24 1300 300 1490 390\n -1\n"
           "#SETMARGINS\n257 12 0\n#SETYPOS\n1024 1\n#SETYPOS\n256 1.0\n"
           "#SHOWTABLE\n 0 1 0\n Ñ   = 0.400\n 1 1 -1 -1 1\n 6\n   z     s(z)   c╬\\t╬r(z)\n   m      -      -  \n"
           "  4.00  0.500  1.100\n#END_OF_TEXT\n#SETMARGINS\n257 0 0\n#SETYPOS\n4 1\n"
           "#SETFLAGS\n 256\n"
           "#STRIPEGRAFIC\n0 1 0\n wichtige Anmerkungen\n0 0 0\n-2\n0 2000 0 55\n"
           "7 3\n 2 0 10 «erste Anmerkung»\n0\n40 40\n7 3\n 2 0 10 «zweite Anmerkung»\n0\n"
           "#BOOKMARK 17\n"_cp);
}

struct Nuv_Test : Temp_Folder_Test {
    void SetUp() override
    {
        Temp_Folder_Test::SetUp();
        const char* source = std::getenv("ZOLT_SOURCE_DIR");
        install = std::string(source ? source : ".") + "/install";
        setenv("EXEC", install.c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("EXEC");
        Temp_Folder_Test::TearDown();
    }
    // Renders text as the print list "<name>.NUV"; returns the PDF's path
    // ("" when the renderer failed).
    std::string Render(const std::string& text, const char* const* headers = nullptr,
                       const std::string& name = "liste")
    {
        const std::string nuv = dir + "/" + name + ".NUV";
        const std::string pdf = dir + "/" + name + ".pdf";
        Write_File(nuv, text);
        return Render_NUV_To_PDF(nuv.c_str(), pdf.c_str(), headers) ? pdf : "";
    }
    std::string install;
};

// The output of a poppler tool on a PDF (-1 pages: all); "" when missing.
inline std::string Run_Poppler(const std::string& tool, const std::string& args, const std::string& pdf)
{
    const std::string command = tool + " " + args + " '" + pdf + "' - 2>/dev/null";
    FILE* p = popen(command.c_str(), "r");
    if (!p) return "";
    std::string out;
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    pclose(p);
    return out;
}

inline bool Have_Poppler() { return std::system("pdftotext -v >/dev/null 2>&1") == 0; }

inline std::string Pdf_Text(const std::string& pdf, int page = 0)
{
    const std::string range = page > 0 ? "-f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    return Run_Poppler("pdftotext", "-layout " + range, pdf);
}

inline int Pdf_Pages(const std::string& pdf)
{
    FILE* p = popen(("pdfinfo '" + pdf + "' 2>/dev/null").c_str(), "r");
    if (!p) return -1;
    char line[512];
    int pages = -1;
    while (fgets(line, sizeof line, p))
        if (std::sscanf(line, "Pages: %d", &pages) == 1) break;
    pclose(p);
    return pages;
}
