<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Settings</name>
    <message><source>DCT_MOT_TORQUE</source><translation>Torque</translation></message>
    <message><source>DCT_MOT_ANGLE</source><translation>Angle</translation></message>
    <message><source>DCT_MOT_PULSE_UNIT</source><translation>Pulse</translation></message>
    <message><source>DCT_MOT_N_DOT_M</source><translation>N.m</translation></message>
    <message><source>DCT_MOT_FT_DOT_LB</source><translation>ft.lb</translation></message>
    <message><source>DCT_MOT_DEG</source><translation>deg</translation></message>
</context>
</TS>
