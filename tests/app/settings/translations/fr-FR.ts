<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Settings</name>
    <message><source>DCT_MOT_TORQUE</source><translation>Couple</translation></message>
    <message><source>DCT_MOT_ANGLE</source><translation>Angle (fr)</translation></message>
    <message><source>DCT_MOT_PULSE_UNIT</source><translation>Impulsion</translation></message>
    <message><source>DCT_MOT_N_DOT_M</source><translation>N.m (fr)</translation></message>
    <message><source>DCT_MOT_FT_DOT_LB</source><translation>ft.lb (fr)</translation></message>
    <message><source>DCT_MOT_DEG</source><translation>deg (fr)</translation></message>
</context>
<context>
    <name>Utils</name>
    <message><source>DCT_MOT_JAPONESE</source><translation>Japonais</translation></message>
</context>
</TS>
