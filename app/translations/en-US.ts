<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message><source>DCT_MOT_SETTING_CANT_BE_UPDATED</source><translation>The settings database can't be updated.</translation></message>
    <message><source>DCT_MOT_FILE_PERCENT1_RENAMED_PERCENT2_UNDER_PERCENT3</source><translation>The file %1 has been renamed%2under %3</translation></message>
    <message><source>DCT_MOT_APPLICATION_PERCENT1_CANT_START</source><translation>The application %1 can't start.</translation></message>
    <message><source>DCT_MOT_FILE_PERCENT1_MISSING</source><translation>The file %1 is missing.</translation></message>
    <message><source>DCT_MOT_DB_PERCENT1_CANT_BE_UPDATED</source><translation>The database %1 can't be updated.</translation></message>
    <message><source>DCT_MOT_FILE_PERCENT1_IS_INVALID</source><translation>The file %1 is invalid.</translation></message>
    <message><source>DCT_MOT_FILE_PERCENT1_MISSING_AND_PERCENT2_REPLACED_BY_PERCENT3</source><translation>The file %1 is missing or can't be used.%2It has been replaced by %3</translation></message>
    <message><source>DCT_MOT_FILE_PERCENT1_BE_UPDATED_PERCENT2_UNDER_PERCENT3</source><translation>The file %1 will be updated.%2Its data will be kept under %3</translation></message>
</context>
<context>
    <name>KelvoAnalyzerApp</name>
    <message><source>DCT_MOT_UPDATE</source><translation>Update</translation></message>
    <message><source>DCT_MOT_UPDATE_OLD_DATABASE</source><translation>The database is of an older version: its data will be imported into the new database.</translation></message>
    <message><source>DCT_MOT_DB_PERCENT1_CANT_BE_UPDATED</source><translation>The database %1 can't be updated.</translation></message>
</context>
<context>
    <name>OptnDbUpdate</name>
    <message><source>DCT_MOT_LOADING</source><translation>Loading...</translation></message>
</context>
</TS>
