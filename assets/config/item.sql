-- Items: type is the item kind (1 tape colour, 2 tape body, 3 eyes, 4 horn, 5 mouth, 6 model,
-- 9 colour); value is the asset name, RRGGBBAA colour or, for models, the model's number (the
-- templates die_NNN and toy_NNN of the bundle "prop"); materials the icon or colour text.
-- unlockType 3: owned only while the player holds the item (a material of kind 2 by id).
CREATE TABLE "item" (
  "id" integer PRIMARY KEY NOT NULL,
  "type" integer,
  "unlockType" integer,
  "unlock" integer,
  "value" varchar,
  "materials" varchar
);
INSERT INTO "item" VALUES (1001, 1, 0, 0, 'FF5A5AFF', 'FF5A5AFF');
INSERT INTO "item" VALUES (1002, 1, 0, 0, '5AB4FFFF', '5AB4FFFF');
INSERT INTO "item" VALUES (1003, 1, 1, 3, 'FFD75AFF', 'FFD75AFF');
INSERT INTO "item" VALUES (2001, 2, 0, 0, 'TapeBody_Bear', 'icon_tape_body_bear');
INSERT INTO "item" VALUES (3001, 3, 0, 0, 'TapeEyes_Round', 'icon_tape_eyes_round');
INSERT INTO "item" VALUES (4001, 4, 0, 0, 'TapeHorn_Unicorn', 'icon_tape_horn_unicorn');
INSERT INTO "item" VALUES (5001, 5, 0, 0, 'TapeMouth_Smile', 'icon_tape_mouth_smile');
INSERT INTO "item" VALUES (6001, 6, 0, 0, '1', 'icon_toy_001');
INSERT INTO "item" VALUES (6002, 6, 1, 2, '2', 'icon_toy_002');
INSERT INTO "item" VALUES (6010, 6, 3, 0, '3', 'icon_toy_003');
INSERT INTO "item" VALUES (9001, 9, 0, 0, 'FF8FC8FF', 'FF8FC8FF');
