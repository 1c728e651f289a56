-- Function switches: enumType is the switch id (1 log console, 2 skip ads, 3 the game may be
-- entered, 5 rating prompt, 6 analytics), state 1 is on.
CREATE TABLE "func_switch" (
  "id" integer PRIMARY KEY NOT NULL,
  "enumType" integer,
  "module" varchar,
  "state" integer
);
INSERT INTO "func_switch" VALUES (1, 1, 'in-game log console', 0);
INSERT INTO "func_switch" VALUES (2, 2, 'skip ads', 0);
INSERT INTO "func_switch" VALUES (3, 3, 'game may be entered', 1);
INSERT INTO "func_switch" VALUES (4, 5, 'rating prompt', 0);
INSERT INTO "func_switch" VALUES (5, 6, 'analytics', 0);
