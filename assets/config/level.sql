-- Levels: id is 10000 + the 1-based level index; level names the scene in the bundle "Level".
CREATE TABLE "level" (
  "id" integer PRIMARY KEY NOT NULL,
  "level" varchar,
  "client" varchar,
  "referenceMap" varchar,
  "stepMapArray" varchar,
  "rope" integer,
  "reward" integer
);
INSERT INTO "level" VALUES (10001, 'idle', '', '', 'Squishy', 0, 10);
INSERT INTO "level" VALUES (10002, 'idle', '', '', 'Squishy#Tape', 0, 20);
INSERT INTO "level" VALUES (10003, 'idle', '', '', 'Squishy#Tape#CandyFloss', 0, 30);
INSERT INTO "level" VALUES (10004, 'idle', '', '', 'Squishy#Tape#CandyFloss#GrooveBox', 0, 40);
