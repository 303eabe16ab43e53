#pragma once

// Two countries with a column of every kind a page shows: text, double,
// currency, long, a Null and the -1 that shows as NA.
inline const char *const SampleCountries = R"(
create table tbl_Country (Id LONG, CountryNameShort TEXT COLLATE NOCASE, CountryNameLong TEXT, picname TEXT,
    Capital TEXT, Land DOUBLE, Water DOUBLE, Growth DOUBLE, Lonely TEXT, Income CURRENCY, Population LONG);
insert into tbl_Country values (1, 'Austria', 'Republic of Austria', 'flags/at.png',
    'Vienna', 82445, 1426, 0.55, 'alone', 47500.5, 8665550);
insert into tbl_Country values (2, 'Belgium', 'Kingdom of Belgium', 'flags/none.png',
    'Brussels', 30278, 250, -1, null, -1, 11323973);
)";
